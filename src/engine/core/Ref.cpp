/*
 * Turns the use of a null `Ref` into an exception that names its type.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Names.h"

namespace glimmora {

void ThrowNullRef(const std::type_info& type) { throw std::logic_error("used a null " + TypeName(type)); }

}  // namespace glimmora
