/*
 * Gives up one holder and deletes the object with the last.
 */
#include "engine/base/Ref.h"

namespace engine {

void Ref::release() {
    if (--holders_ == 0) delete this;
}

}  // namespace engine
