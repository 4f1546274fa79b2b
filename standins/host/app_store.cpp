/*
 * Answers purchases inside the process: the handler parses the request, AnswerTo words the reply,
 * and the reply goes to RefuelAdapter as a message while the call itself returns an empty value.
 * The outcome is captured at registration, so each purchase ends the same way.
 */
#include "standins/host/app_store.h"

#include "engine/core/types/json.h"
#include "engine/host/host.h"
#include "engine/io/deployment.h"
#include "standins/store_receipt.h"

namespace standins {
namespace {

constexpr char kStore[] = "com.third.vac.VacManage";

std::string AnswerTo(const Value& request, PurchaseOutcome outcome) {
  if (outcome == PurchaseOutcome::Cancelled) return "0|The purchase was cancelled.";
  if (outcome == PurchaseOutcome::Garbled) return "The store is out of order";
  const std::string data = ToJson(ValueMap{{"orderId", request["order_id"]}, {"productId", request["product_id"]}});
  // A forged receipt differs from a paid one only in its key. It still begins with "1|", so only a
  // check of the signature tells them apart.
  const std::string key = outcome == PurchaseOutcome::Forged ? "forged" : Deployment::Get(kReceiptKeySetting);
  return "1|" + ToJson(ValueMap{
                    {"orderId", request["order_id"]}, {"originalJson", data}, {"signature", SignReceipt(key, data)}});
}

}  // namespace

void ProvideAppStore(PurchaseOutcome outcome) {
  Host::Provide(kStore, "WWVac", [outcome](Arguments arguments) {
    if (arguments.size() < 2) throw HostError("WWVac needs a type and a request");
    const Value request = ParseJson(FromValue<std::string>(arguments[1]));
    // Silent still returns normally, so the caller gets no sign that no result will come.
    if (outcome != PurchaseOutcome::Silent)
      Host::Send("RefuelAdapter", "CallBackRefuelResult", AnswerTo(request, outcome));
    return Value();
  });
  Host::Provide(kStore, "WWVacFinish", [](Arguments) {
    Log::Info("The store has settled the purchase");
    return Value();
  });
}

}  // namespace standins
