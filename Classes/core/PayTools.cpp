/*
 * Turns a purchase request into a result event that is sent later. A request fills the money or
 * the gold slot, which stays taken until its answer. Money payments go to Java, while gold
 * purchases are judged at once against the stored gold. Both answers pass through the scheduler's
 * queue to one delivery step, which frees the slot and dispatches the buyer's event.
 */
#include "core/PayTools.h"

#include <utility>

#include "core/GameHelper.h"
#include "core/StoredKeys.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/storage/Settings.h"
#include "shop/PayPoints.h"

using namespace engine;

namespace PAY_TOOLS {

void sendPay(const std::string& eventName, int pointId, bool byGold) {
    logDebug(" send pointId %d , %s", pointId, eventName.c_str());
    PayTools::getInstance()->sendPay(eventName, pointId, byGold);
}

void payCompleteCallBack(bool isSuccess) { PayTools::PayCompleteCallBack(isSuccess); }

void PayTools::sendPay(const std::string& eventName, int pointId, bool byGold) {
    std::optional<Payment>& payment = byGold ? m_goldPayment : m_moneyPayment;
    if (payment) {
        logInfo("pay point %d is ignored while %d awaits its answer", pointId, payment->pointId);
        return;
    }
    payment = Payment{eventName, pointId};
    if (byGold) {
        goldBuyBullet();
    } else {
        askJava();
    }
}

void PayTools::askJava() {
    // Posted before Java is called, so that even an answer given during that call queues up behind
    // it and finds the flag set.
    Scheduler::post([] { getInstance()->b_awaitsJava = true; });
    GameHelper::getInstance()->getJniTools()->pay(std::to_string(m_moneyPayment->pointId));
}

void PayTools::goldBuyBullet() {
    const int gold = settings().getInt(StoredKey::kGold);
    logDebug(" UserGold = %d", gold);
    // Having exactly the price is enough: at a price of 100, 100 gold passes and 99 fails.
    const bool isAffordable = gold >= offer_of(m_goldPayment->pointId).goldPrice;
    Scheduler::post([isAffordable] { deliver(getInstance()->m_goldPayment, isAffordable); });
}

void PayTools::PayCompleteCallBack(bool isSuccess) {
    Scheduler::post([isSuccess] {
        PayTools* tools = getInstance();
        // Reading the flag also resets it, so a second answer to the same payment is dropped.
        if (std::exchange(tools->b_awaitsJava, false)) {
            deliver(tools->m_moneyPayment, isSuccess);
        } else {
            logInfo("dropped an answer that no payment was waiting for");
        }
    });
}

// The slot must hold a payment on entry.
void PayTools::deliver(std::optional<Payment>& payment, bool isSuccess) {
    // Cleared first: a listener may start the next payment.
    const Payment answered = *std::exchange(payment, std::nullopt);
    logDebug(" back pointId = %d , isSuccess = %d ", answered.pointId, isSuccess);
    const PayResultInfo result{answered.pointId, isSuccess};
    // Whoever listens grants all of the purchase, and takes its price, in one flush.
    const Settings::Change purchase(settings());
    // The result is a local variable, so a listener must copy what it needs beyond this call.
    events().dispatch(answered.eventName, &result);
}

}  // namespace PAY_TOOLS
