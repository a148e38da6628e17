/*
 * Declares the one call that registers the offers' components.
 */
#pragma once

namespace pitwall {

class ComponentTypes;

void AddOffersComponents(ComponentTypes& types);

}  // namespace pitwall
