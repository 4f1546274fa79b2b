#include "net/login/envelope.h"

#include "net/client_context.h"
#include "net/http/signature.h"
#include "net/login/requests.h"
#include "net/util/tools.h"

namespace net {

void HttpLogicDataPack::Pack(Bytes& message, int msgType) const {
  const IClientContext& client = ClientContext();
  const UserIdentity player = client.ScenePlayer();
  XConvert::Overwrite(message, LBMsgHeadDef{.szSignature = XConvert::ToObject<LBMsgHeadDef>(message).szSignature,
                                            .iMsgType = msgType,
                                            .iTimestamp = Tools::GetTimeStamp(),
                                            .szMac = client.DeviceUID(),
                                            .iPlatform = client.PlatForm(),
                                            .iAgentID = client.AgentID(),
                                            .szVersionNum = client.SelfAppVersion(),
                                            .iUserID = player.iUserID,
                                            .szUserToken = player.szUserToken,
                                            .iLanguageType = client.LanguageType()});
}

Bytes HttpAesDec::Encrypt(Bytes message) const {
  ByteReader(message).Require(kSignatureSize);
  std::ranges::copy(SignatureOf(ByteView(message).subspan(kSignatureSize)), message.begin());
  return message;
}

}  // namespace net
