#pragma once

// An operator gives cash or tokens by setting an attribute. The game claims the gift on this device, has the backend
// clear the attribute, and only then grants it. The claim bridges a crash or a lost reply between the last two steps.

namespace pitwall {

/// For when the career that made the claims is replaced: the device that replaced it may have taken the gifts.
void ForgetGiftClaims();

}  // namespace pitwall
