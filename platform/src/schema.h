// All that this framework knows of the models: list keys and augmentation roots.
#pragma once

#include <span>
#include <string_view>

#include "platform/src/tree.h"

namespace kzv {

// The key leaves of a list entry, in key order; none for a container.
std::span<const char* const> keys_of(const node& entry);

bool is_key(const node& entry, std::string_view name);

// Whether a container or list of the operational model is a list.
bool is_list(std::string_view name);

// Whether two lists, of an OpenConfig and of the operational model, mirror each other.
bool same_list(std::string_view oc_name, std::string_view native_name);

// The namespace of a new child of `parent`, added by a path that names the module `ns`.
const char* child_namespace(const node& parent, std::string_view name, const char* ns);

}  // namespace kzv
