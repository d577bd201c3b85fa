// The frame of the small gift pack.
#pragma once

#include "shop/GiftFrameDialog.h"

// Leaves the choice of pictures to its caller, which passes the four frame names, so one class can
// show different packs. The setters only forward to the inherited ones, whose names are spelled
// differently.
class SmallGiftDialog : public GiftFrameDialog {
public:
    static engine::Handle<SmallGiftDialog> createSmallGigt(const std::string& title,
                                                           const std::string& icon,
                                                           const std::string& prompt,
                                                           const std::string& price);
    SmallGiftDialog(const std::string& title, const std::string& icon, const std::string& prompt,
                    const std::string& price);

    void setpointId(int point) { setPointId(point); }
    void setForm(std::string resultEvent) { setFrom(std::move(resultEvent)); }
    void setOkCallBack(DialogCallback callback) { setOkCallback(std::move(callback)); }
    void setCloseCallBack(DialogCallback callback) { setCloseCallback(std::move(callback)); }

private:
    // Fixed for this dialog, whatever point id or callbacks the caller sets.
    bool isPayButtonHeard() const override { return true; }
};
