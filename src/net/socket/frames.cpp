#include "net/socket/frames.h"

#include "net/records/msg_head.h"

namespace net {
namespace {

constexpr uint8_t kFrameMark = 0x03;

}  // namespace

void LogicDataPack::Pack(Bytes& message, int msgType) const {
  auto head = XConvert::ToObject<MsgHeadDef>(message);
  head.cVersion = MsgHeadDef::kVersion;
  head.iMsgType = static_cast<uint16_t>(msgType);
  XConvert::Overwrite(message, head);
}

int LogicDataPack::UnPack(ByteView message) const { return XConvert::ToObject<MsgHeadDef>(message).iMsgType; }

Bytes DataPackDefault::Pack(ByteView payload, bool enciphered) const {
  if (payload.size() > kLargestPayload) throw FormatError("a payload of {} bytes fits no frame", payload.size());
  const size_t total = payload.size() + kHeadSize;
  Bytes frame{kFrameMark, !enciphered, static_cast<uint8_t>(total >> 8), static_cast<uint8_t>(total)};
  Append(frame, payload);
  return frame;
}

int DataPackDefault::PushData(ByteView received) {
  if (!m_broken) {
    Append(m_carry, received);
    m_broken = !CutFrames();
  }
  return m_broken ? -1 : static_cast<int>(m_payloads.size());
}

bool DataPackDefault::CutFrames() {
  ByteView rest = m_carry;
  while (rest.size() >= kHeadSize) {
    if (rest[0] != kFrameMark) return false;
    const int total = static_cast<int16_t>(rest[2] << 8 | rest[3]);
    if (total < kHeadSize) {
      Log::Info("NetConnection.OnRead, exp: impossible frame length {}", total);
      return false;
    }
    if (std::ssize(rest) < total) break;
    m_payloads.push_back(ToBytes(rest.subspan(kHeadSize, total - kHeadSize)));
    rest = rest.subspan(total);
  }
  m_carry.erase(m_carry.begin(), m_carry.end() - std::ssize(rest));
  return true;
}

std::optional<Bytes> DataPackDefault::GetData() {
  if (m_payloads.empty()) return std::nullopt;
  Bytes payload = std::move(m_payloads.front());
  m_payloads.pop_front();
  return payload;
}

void DataPackDefault::Reset() { *this = {}; }

}  // namespace net
