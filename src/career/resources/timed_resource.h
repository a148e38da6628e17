#pragma once

#include <functional>
#include <string>

#include "career/resources/abstract_resource.h"
#include "career/resources/secure_timer.h"

namespace pitwall {

/// A resource that is bought with cash, arrives after a wait and can be hurried with tokens.
class TimedResource : public AbstractResource {
 public:
  using Callback = std::function<void(TimedResource&)>;

  explicit TimedResource(const std::string& resourceID) : AbstractResource(resourceID), _timer("Timer." + resourceID) {}

  /// `units` arrive when the wait ends; `timeToComplete` is in seconds or races. None of this is stored.
  void Config(float units, int purchasePrice, int hurryPrice, int timeToComplete);
  void Reset() override;

  int GetPurchasePrice() const { return _purchasePrice; }
  /// What is free can be bought in any state, which starts its wait anew.
  bool CanPurchase() const;
  /// Whether it was bought. Between seasons nothing that costs can be.
  virtual bool Purchase();

  /// In tokens; it shrinks with the wait, down to 1.
  int GetQuickCompletePrice() const;
  bool CanQuickComplete() const;
  /// Whether it was hurried.
  virtual bool QuickComplete();

  /// Credits the units of a completed wait.
  void ValidateCompletedTransaction(const Callback& succeeded = {}, const Callback& failed = {});

  SecureTimer& GetTimer() { return _timer; }
  const SecureTimer& GetTimer() const { return _timer; }
  bool IsIdle() const { return _timer.IsIdle(); }
  bool IsRunning() const { return _timer.IsRunning(); }
  bool IsCompleted() const { return _timer.IsCompleted(); }

  void ListFields(StoredFields& field) override;

 private:
  void Deliver();

  SecureTimer _timer;
  float _units = 0;
  int _purchasePrice = 0;
  int _hurryPrice = 0;
  int _timeToComplete = 0;
};

}  // namespace pitwall
