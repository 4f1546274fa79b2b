// Those who want to be told of a setting.
#pragma once

#include "net/transport/held.h"

namespace framework {

/// Each is told through `tell`: once when it is added, and then of every change. One that is destroyed drops out.
template <class Interface, auto tell>
class ReceiverList {
 public:
  void Add(net::Held<Interface> receiver, auto setting) {
    std::erase_if(m_receivers, [](const auto& each) { return !each; });
    m_receivers.push_back(receiver);
    std::invoke(tell, *receiver, setting);
  }

  void Notify(auto setting) const {
    for (const auto& receiver : std::vector(m_receivers)) {
      if (receiver) std::invoke(tell, *receiver, setting);
    }
  }

 private:
  std::vector<net::Held<Interface>> m_receivers;
};

}  // namespace framework
