// The namespace URIs of the YANG modules that the framework has loaded.
#pragma once

inline constexpr char KZV_NS_ROUTING_POLICY[] = "http://openconfig.net/yang/routing-policy";
inline constexpr char KZV_NS_BGP_POLICY[] = "http://openconfig.net/yang/bgp-policy";
inline constexpr char KZV_NS_BGP_TYPES[] = "http://openconfig.net/yang/bgp-types";
inline constexpr char KZV_NS_POLICY_TYPES[] = "http://openconfig.net/yang/policy-types";
inline constexpr char KZV_NS_NATIVE_CFG[] = "urn:vorda:yang:Vorda-UVO-VZ-policy-repository-cfg";
inline constexpr char KZV_NS_NATIVE_OPER[] =
    "urn:vorda:yang:Vorda-UVO-VZ-PRIVATE-oc-routing-policy-oper";
