// Layer internals: the single-instance service that RunApplication runs.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/text/Text.h"

namespace fw::detail {

class InstanceServer;

// The outcome of claiming the instance name at start-up.
struct InstanceClaim {
  InstanceClaim();
  ~InstanceClaim();
  InstanceClaim(InstanceClaim&&) noexcept;
  InstanceClaim& operator=(InstanceClaim&&) noexcept;
  bool handedOver = false;                 // another instance took the documents: exit 0
  bool failed = false;                     // another instance answers but did not confirm
  std::unique_ptr<InstanceServer> server;  // this process is the running one
};

// Called with the documents that a later start hands over.
using DocumentsReceived = std::function<void(const std::vector<String>& paths)>;

// The name set by RunAsSingleInstance ("" when none).
const String& SingleInstanceName();

// Connects to the running instance and hands it `paths`; otherwise (no one
// listens, or a stale socket is left) becomes the running instance.
InstanceClaim ClaimInstance(const String& name, const std::vector<String>& paths, DocumentsReceived received);

// Destroys the server (removes the socket file).
void ReleaseInstance(InstanceClaim& claim);

}  // namespace fw::detail
