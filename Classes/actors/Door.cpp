/*
 * Plays a house door's movement as the hunter goes in or out, and times his stay for the gift. A
 * click flips his in-house flag at once; the animation moves him while the door is open, and at
 * its end starts or cancels the reward timer and clears up. The light and the leaves are put on
 * the parent and found again by tag, so the door must be on the map, with its click box set,
 * before it is clicked. Clicks are ignored until door_anim_callback, so every kind of door has to
 * end there exactly once.
 */
#include "actors/Door.h"

#include "actors/Role.h"
#include "core/GameHelper.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// Of the nodes that an animation puts on the game map.
constexpr int kLightTag = 12001, kRightLeafTag = 12002, kLeftLeafTag = 12003;

constexpr float kSwingSeconds = 0.1f, kOpenSeconds = 0.22f, kRewardSeconds = 2.0f;

std::string house_picture(int type, bool isClosed) {
    return format(isClosed ? "map/door/door_closed%i.png" : "map/door/door_open%i.png", type);
}

// A leaf swings by being squeezed towards its anchor, which serves as the hinge; its height stays.
ActionPtr swing_to(float shareOfWidth) { return scaleTo(kSwingSeconds, Vec2{shareOfWidth, 1}); }

// Shows a leaf from the front or the back, reaching away from its hinge to one side.
ActionPtr turn(Sprite* leaf, bool showsBack, Vec2 hinge, float shareOfWidth) {
    // Wrapped in a call so that the change happens at its turn in the sequence, not while the
    // sequence is being built. The copies are needed because the arguments are gone by then.
    return call([=] {
        leaf->setFlipped(showsBack);
        leaf->setAnchor(hinge);
        leaf->setScaleX(shareOfWidth);
    });
}

}  // namespace

Door::Door(const DoorInfo& info)
    : m_pRole(info.pRole),
      i_doorType(info.houseImg == "house2"   ? 2
                 : info.houseImg == "house3" ? 3
                                             : 1) {
    // Loaded here only to be kept; show_house asks for the picture by its path.
    m_darkHouse = textures().load(house_picture(i_doorType, true));
    show_house(info.isClosed);
    setPosition({info.posX, info.posY});
}

void Door::show_house(bool isClosed) { showFile(house_picture(i_doorType, isClosed)); }

void Door::click_door_event() {
    play_effect(opendoor_effect);
    start_door_anim();
}

void Door::start_door_anim() {
    if (b_isAnimating) return;
    b_isAnimating = true;
    // From here on the flag says where he is going.
    m_pRole->setIsEnterHouse(!m_pRole->getIsEnterHouse());
    m_pRole->setIsShowingEnterOrLeavingDoorAinm(true);

    // The light is yellow while the gift is still to be had and black afterwards.
    const std::string light =
        format("door%i_%s.png", i_doorType, b_isCanGetReward ? "yellow" : "black");
    parent()->addAt(Sprite::fromFrame(light), m_clickBox.centre())->setTag(kLightTag);
    switch (i_doorType) {
        case 2: return swing_double_door();
        case 3: return slide_double_door();
        default: return swing_single_door();
    }
}

Sprite* Door::add_leaf(FACE_DIRECTION side) {
    const bool isRight = side == FACE_RIGHT;
    Sprite* leaf = parent()->addAt(
        Sprite::fromFrame(format("door%i_%s.png", i_doorType, isRight ? "right" : "left")),
        {isRight ? m_clickBox.right() : m_clickBox.left(), m_clickBox.midY()},
        isRight ? anchors::kRight : anchors::kLeft);
    leaf->setTag(isRight ? kRightLeafTag : kLeftLeafTag);
    return leaf;
}

void Door::swing_single_door() {
    // The whole movement takes 0.1 + 0.22 + 0.1 = 0.42 seconds.
    add_leaf(FACE_RIGHT)
        ->run(sequence(swing_to(0.4f), call([this] { move_role(); }), delay(kOpenSeconds),
                       swing_to(1), call([this] { door_events_handle(); }),
                       call([this] { door_anim_callback(); })));
}

// In the two double doors, the leaf that finishes first clears both away.
void Door::swing_double_door() {
    Sprite* left = add_leaf(FACE_LEFT);
    Sprite* right = add_leaf(FACE_RIGHT);
    // At scale 0 the leaf is edge-on and can be changed unseen. It is flipped and hinged on its
    // other side, so it stands open beyond the doorway showing 0.3 of its width; before closing,
    // its front and its own hinge are restored.
    left->run(sequence(
        swing_to(0), turn(left, true, anchors::kRight, 0.3f), call([this] { move_role(); }),
        delay(kOpenSeconds), turn(left, false, anchors::kLeft, 0), swing_to(1),
        call([this] { door_events_handle(); }), call([this] { door_anim_callback(); })));
    // This leaf only moves. The hunter's step and the clean-up belong to the left one, as they
    // must run once per click.
    right->run(sequence(swing_to(0), turn(right, true, anchors::kLeft, 0.3f), delay(kOpenSeconds),
                        turn(right, false, anchors::kRight, 0.1f), swing_to(1)));
}

void Door::slide_double_door() {
    add_leaf(FACE_LEFT)->run(
        sequence(swing_to(0.1f), call([this] { move_role(); }), delay(kOpenSeconds), swing_to(1)));
    // Here the right leaf ends the animation, after 0.1 + 0.22 = 0.32 seconds, while the left one
    // moves the hunter.
    add_leaf(FACE_RIGHT)
        ->run(sequence(swing_to(0.1f), delay(kOpenSeconds), call([this] { door_events_handle(); }),
                       call([this] { door_anim_callback(); })));
}

void Door::move_role() {
    // The flag was flipped at the click, so true means that he is on his way in.
    if (m_pRole->getIsEnterHouse()) {
        m_pRole->enter_door_event({m_clickBox.midX(), m_clickBox.bottom()});
    } else {
        m_pRole->leave_door_event();
    }
}

void Door::door_events_handle() {
    if (m_pRole->getIsEnterHouse() && b_isCanGetReward) {
        once<&Door::get_reward_schedule>(kRewardSeconds);
    } else {
        // Leaving drops the wait, so short visits do not add up: the next one starts again from
        // the full two seconds.
        cancelTimers();
    }
}

void Door::door_anim_callback() {
    play_effect(closedoor_effect);
    b_isAnimating = false;
    m_pRole->setIsShowingEnterOrLeavingDoorAinm(false);
    for (const int tag : {kLightTag, kLeftLeafTag, kRightLeafTag}) {
        // A single door has no left leaf, so a tag may find nothing.
        if (Node* part = parent()->childWithTag(tag)) part->removeFromParent();
    }
}

void Door::get_reward_schedule(float) {
    show_house(true);
    // Makes the gift a single one: later visits start no timer.
    b_isCanGetReward = false;
    if (m_pGiftDelegate) m_pGiftDelegate->addGift(m_clickBox.centre());
    logDebug("======================获得礼物了=============");
}
