#pragma once
// The writing order of the option stream body. Each name is an option key, written as its key-table
// entry's streamItem says (OptionKeyTable.h), or the stream key of a force-write word
// (ForceWriteStreamKey), written whole.

#include <cstddef>

namespace ddb {

extern const char* const kOptionStreamOrder[];
extern const std::size_t kOptionStreamOrderCount;

} // namespace ddb
