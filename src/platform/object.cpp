/*
 * Gives each object the next id, counting up from 1.
 */
#include "platform/object.h"

namespace crease {

static uint64_t g_nextObjectId = 1;

Object::Object() : id_(g_nextObjectId++) {}

}  // namespace crease
