// The payment bridge. A buyer names a pay point and the event under which it wants the answer;
// the answer comes in a later step, never inside sendPay. The bridge grants nothing and takes no
// gold.
#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"

// The data of every payment-result event.
struct PayResultInfo {
    int pointId;
    bool isSuccess;
};

namespace PAY_TOOLS {

void sendPay(const std::string& eventName, int pointId, bool byGold);
// The Java side's answer. Any thread may call it.
void payCompleteCallBack(bool isSuccess);

// One money payment and one gold purchase can be in flight. A second of either kind is ignored:
// an answer cannot say which payment it is for, and the same gold must not be spent twice.
class PayTools : public Singleton<PayTools> {
public:
    static void purge() { destroyInstance(); }

    void sendPay(const std::string& eventName, int pointId, bool byGold);
    // Only queues the answer for the engine's thread; it touches no game state.
    static void PayCompleteCallBack(bool isSuccess);

private:
    struct Payment {
        std::string eventName;
        int pointId;
    };

    void askJava();
    void goldBuyBullet();
    static void deliver(std::optional<Payment>& payment, bool isSuccess);

    std::optional<Payment> m_moneyPayment, m_goldPayment;
    // Set through the answers' own queue, so that none from before the payment can count for it.
    bool b_awaitsJava = false;
};

}  // namespace PAY_TOOLS
