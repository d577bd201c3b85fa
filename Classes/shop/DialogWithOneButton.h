// A notice with an OK button. It is the only child of a wrapper, which the button removes.
#pragma once

#include "shop/DialogFather.h"
#include "shop/DialogParts.h"

class DialogWithOneButton : public DialogFather {
public:
    static engine::Handle<DialogWithOneButton> createWithContent(const std::string& title,
                                                                 const std::string& content,
                                                                 const std::string& buttonText);
    DialogWithOneButton(const std::string& title, const std::string& content,
                        const std::string& buttonText);

    // Runs after the removal. Without it, the button does nothing.
    void setCallback(DialogCallback callback) { m_okCallback = std::move(callback); }

private:
    void confirm();

    DialogCallback m_okCallback;
};
