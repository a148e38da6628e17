#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pitwall {

/// Opens the address that a setting holds, and hides itself when there is none.
class UILinkButton : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::string variableLinkName;

  void ClickButton();

 private:
  void Start() override;

  std::string _url;
};

}  // namespace pitwall
