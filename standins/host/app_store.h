// The phone's store, in which nothing costs anything.
#pragma once

#include "standins/host/prelude.h"

namespace standins {

/// How each purchase ends. A forged one has a wrong signature, and a garbled answer has no result code.
enum class PurchaseOutcome { Paid, Cancelled, Forged, Garbled, Silent };

/// "WWVac" and "WWVacFinish", for as long as the running engine lasts.
void ProvideAppStore(PurchaseOutcome outcome);

}  // namespace standins
