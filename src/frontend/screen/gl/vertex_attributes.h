// GL takes a vertex attribute's place in the bound buffer as a pointer-typed byte offset.
#pragma once

#include <cstddef>

namespace vx::screen {

inline const void* attributeOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace vx::screen
