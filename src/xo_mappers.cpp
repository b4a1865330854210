/*
 * Writes native data to the OpenConfig output. The leaf mappers all end in add_leaf, which fills
 * in the framework's add call from a target's path, module and instance flag, while stitch_entry
 * has the framework match a whole list entry. The mappers do their work inside `checked`; add_leaf
 * itself does not, and returns the framework's status as it is.
 */
#include "src/xo_mappers.h"

#include "src/records.h"

namespace oczeq::xo {

status add_leaf(const call& call, const leaf_target& target, const char* value,
                tree_node** created) {
  return kzv_map_datatree_add_path_flagged(call.ctx, call.out, target.path, target.owner.ns, value,
                                           nullptr, created, target.new_instance,
                                           target.owner.augment);
}

status map_key_leaf(const call& call, const key_target& target) {
  return checked(call, [&] {
    ZEQ_TRY(add_leaf(call, {target.path, target.owner, KZV_MAP_SAME_INSTANCE}, call.node->value));
    // The key goes first, and a failure there leaves no copy under config. A read for list keys
    // alone ends here.
    if (get_operation_skipped(call.ctx)) return MAP_STATUS_OK;
    return add_leaf(call, {target.config_path, target.owner, KZV_MAP_SAME_INSTANCE},
                    call.node->value);
  });
}

status stitch_entry(const call& call, const list_target& target) {
  return checked(call, [&] {
    return kzv_map_auto_stitch_list_to_list(call.ctx, call.node, call.out, target.owner.ns,
                                            target.elements.data(),
                                            static_cast<uint32_t>(target.elements.size()));
  });
}

status copy_leaf(const call& call, const leaf_target& target) {
  return checked(call, [&] { return add_leaf(call, target, call.node->value); });
}

status convert_leaf(const call& call, const leaf_target& target, converter_fn* convert) {
  return checked(call,
                 [&] { return add_leaf(call, target, convert(call.ctx, call.node, call.out)); });
}

}  // namespace oczeq::xo
