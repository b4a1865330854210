/*
 * Fills in the registration record for the native configuration tree or the private operational
 * tree, pairing either one with the same OpenConfig routing-policy tree through a shared filler
 * that takes the name, native namespace and top, native mapper and flag2 as parameters.
 */
#include "oczeq.h"
#include "ymap_oczeq_openconfig_routing_policy.h"
#include "ymap_oczeq_vorda_uvo_vz_policy_repository_cfg.h"
#include "ymap_oczeq_vorda_uvo_vz_private_oc_routing_policy_oper.h"

namespace {

struct tree {
  const char* name;
  const char* native_ns;
  const char* native_top;
  kzv_map_mapper* xo_mapper;
  uint32_t flag2;
};

void fill(kzv_map_reg& reg, const char* caller, const tree& tree) {
  // Taking the field as an array reference keeps its length in the type, so sizeof gives the size
  // of the buffer and not of a pointer, and a field of another length does not compile.
  const auto copy = [&](char(&field)[KZV_MAP_REG_TEXT_SIZE], const char* text) {
    kzv_strncpy_s(caller, field, sizeof field, text, sizeof field);
  };
  copy(reg.native_ns, tree.native_ns);
  copy(reg.oc_ns, KZV_NS_ROUTING_POLICY);
  copy(reg.tree_name, tree.name);
  copy(reg.native_top, tree.native_top);
  copy(reg.oc_top, "routing-policy");
  reg.ox_mapper = oczeq::openconfigroutingpolicy::top_mapper;
  reg.xo_mapper = tree.xo_mapper;
  reg.flag1 = 0;
  reg.flag2 = tree.flag2;
}

}  // namespace

void kzv_map_reg_oczeq_cfg(kzv_map_reg* reg) {
  fill(*reg, __func__,
       {.name = "ZEQ tree",
        .native_ns = KZV_NS_NATIVE_CFG,
        .native_top = "routing-policy",
        .xo_mapper = oczeq::vordauvovzpolicyrepositorycfg::top_mapper,
        .flag2 = 1});
}

void kzv_map_reg_oczeq_private_oper(kzv_map_reg* reg) {
  fill(*reg, __func__,
       {.name = "ZEQ Private Oper tree",
        .native_ns = KZV_NS_NATIVE_OPER,
        .native_top = "oc-routing-policy",
        .xo_mapper = oczeq::vordauvovzprivateocroutingpolicyoper::top_mapper,
        .flag2 = 0});
}
