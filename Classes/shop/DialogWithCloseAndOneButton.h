// The frame of the large gift packs. Its pay button clicks only when it has an OK callback.
#pragma once

#include "shop/GiftFrameDialog.h"

class DialogWithCloseAndOneButton : public GiftFrameDialog {
public:
    static engine::Handle<DialogWithCloseAndOneButton> createWithContent(
        const std::string& title, const std::string& content, const std::string& buttonText,
        const std::string& prompt, const std::string& price);
    DialogWithCloseAndOneButton(const std::string& title, const std::string& content,
                                const std::string& buttonText, const std::string& prompt,
                                const std::string& price);

private:
    void add_title(const std::string& title);
};
