// Asks whether a new game may replace the one that is stored.
#pragma once

#include <functional>

#include "shop/DialogFather.h"

class StartGameDialog : public DialogFather {
public:
    using Callback = std::function<void()>;

    static engine::Handle<StartGameDialog> create() { return engine::make<StartGameDialog>(); }
    bool init() override;

    // Each runs after the dialog has gone. A button without a callback does nothing.
    void setOkCallBack(Callback callback) { m_yesCallback = std::move(callback); }
    void setNoCallBack(Callback callback) { m_noCallback = std::move(callback); }

private:
    void answer(const Callback& callback);

    Callback m_yesCallback, m_noCallback;
};
