#pragma once

#include <optional>
#include <string>

#include "engine/ui/text.h"

namespace pitwall {

class AbstractResource;

/// Keeps its own text showing a number of one resource. Without a fitting resource it leaves the text alone.
class AmountBinding : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::string resourceID;
  std::string prefix;
  std::string postfix;

 protected:
  void Start() override;
  virtual std::optional<float> Read(const AbstractResource& resource) const = 0;
  virtual void Show(Text& text, float amount) const;

  Ref<Text> _txt;

 private:
  void Update() override;
};

/// The amount, in red while it is negative.
class UIBindResourceAmount : public AmountBinding {
  void Start() override;
  std::optional<float> Read(const AbstractResource& resource) const override;
  void Show(Text& text, float amount) const override;

  Color _defaultColor;
};

/// The money per race.
class UIBindExpenseAmount : public AmountBinding {
  std::optional<float> Read(const AbstractResource& resource) const override;
};

/// One end of the range.
class UIBindMinMaxResource : public AmountBinding {
 public:
  static void Describe(TypeInfo& type);

  bool bindMax = true;

 private:
  std::optional<float> Read(const AbstractResource& resource) const override;
};

}  // namespace pitwall
