#pragma once

#include "src/common/MultiDimensionalArray.h"
#include "src/navigation/InterfaceAction.h"

namespace VeskUtils::Interface {

// The actions of one chapter, in order, as the product configuration lists them.
class CapitolList : public Common::MultiDimensionalArray<InterfacePlayList::InterfaceAction> {
public:
    using MultiDimensionalArray::MultiDimensionalArray;

    // A list of new actions with the same type, target and sub-type.
    CapitolList Clone() const;
};

}  // namespace VeskUtils::Interface
