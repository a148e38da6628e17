#pragma once

#include <memory>

#include "engine/net/web.h"

namespace pitwall::ZP::AssetBundles::API {

/// Watches one bundle load, and stays readable after it.
class Progress {
 public:
  virtual ~Progress() = default;
  /// From 0 to 1.
  virtual float GetProgress() const = 0;
};

class DownloadProgress final : public Progress {
 public:
  /// Null when the cache had the bundle.
  std::shared_ptr<const WebTransfer> transfer;
  bool loaded = false;

  float GetProgress() const override { return loaded ? 1 : transfer ? transfer->Progress() : 0; }
};

class LoadFileProgress final : public Progress {
 public:
  bool done = false;

  float GetProgress() const override { return done ? 1 : 0; }
};

}  // namespace pitwall::ZP::AssetBundles::API
