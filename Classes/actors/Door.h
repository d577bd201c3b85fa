// A house on the game map. Its door swings to let the hunter in or out; if he stays inside for two
// seconds it asks the scene for the house's one gift, and the house goes dark.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "level/Delegates.h"

class Role;

struct DoorInfo {
    std::string houseImg;      // "house2" or "house3"; anything else is the first kind
    float posX = 0, posY = 0;  // the centre of the house
    Role* pRole = nullptr;
    bool isClosed = false;
};

class Door : public engine::Sprite {
public:
    static engine::Handle<Door> createDoor(const DoorInfo& info) {
        return engine::make<Door>(info);
    }
    explicit Door(const DoorInfo& info);

    // Takes the hunter in, or out if he is inside.
    void click_door_event();

    bool getIsCanGetReward() const { return b_isCanGetReward; }
    void setIsCanGetReward(bool can) { b_isCanGetReward = can; }
    bool getIsRoleEnterDoor() const { return b_isRoleEnterDoor; }
    void setIsRoleEnterDoor(bool is) { b_isRoleEnterDoor = is; }
    // The doorway, in map coordinates.
    engine::Rect getDoorClickBox() const { return m_clickBox; }
    void setDoorClickBox(engine::Rect box) { m_clickBox = box; }
    const std::string& getDoorName() const { return m_doorName; }
    void setDoorName(std::string name) { m_doorName = std::move(name); }
    GiftDelegate* getGiftDelegate() const { return m_pGiftDelegate; }
    void setGiftDelegate(GiftDelegate* delegate) { m_pGiftDelegate = delegate; }

private:
    void show_house(bool isClosed);
    void start_door_anim();
    engine::Sprite* add_leaf(FACE_DIRECTION side);
    void swing_single_door();
    void swing_double_door();
    void slide_double_door();
    void move_role();
    void door_events_handle();
    void door_anim_callback();
    void get_reward_schedule(float);

    Role* m_pRole;
    GiftDelegate* m_pGiftDelegate = nullptr;
    int i_doorType;  // 1 to 3
    bool b_isAnimating = false, b_isCanGetReward = true, b_isRoleEnterDoor = false;
    engine::Rect m_clickBox;
    std::string m_doorName;
    engine::TexturePtr m_darkHouse;  // held, so that going dark reads no file in mid-fight
};
