// The base of the yes-or-no questions, which differ only in their content picture.
#pragma once

#include "shop/DialogWithTwoButton.h"

class QuestionDialog : public engine::Layer {
public:
    void setOkCallBack(DialogCallback callback) { m_pQuestion->setOKCallback(std::move(callback)); }
    void setNoCallBack(DialogCallback callback) { m_pQuestion->setNoCallback(std::move(callback)); }

protected:
    explicit QuestionDialog(const char* content)
        : m_pQuestion(
              add(DialogWithTwoButton::createWithContent(content, "yes_text.png", "no_text.png"))) {
    }

private:
    DialogWithTwoButton* m_pQuestion;
};
