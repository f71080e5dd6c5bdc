// The 29 node paths of the notification-dot tree, as constant texts.
#pragma once

namespace state {

// Spells each dot's place in the tree as a dotted path, where dropping the last segment gives the
// parent: "Main.Roles.Role1.Attrs" lies under "Main.Roles.Role1", then "Main.Roles", then "Main".
// RedPointManager uses the same constants to bind callbacks and to set counts, so both reach a
// node through one spelling.
struct RedPointConst {
  // The root, which prefixes the other paths; RedPointManager binds no badge to it.
  static constexpr const char* main = "Main";
  static constexpr const char* roles = "Main.Roles";
  static constexpr const char* role1 = "Main.Roles.Role1";
  static constexpr const char* role2 = "Main.Roles.Role2";
  static constexpr const char* role3 = "Main.Roles.Role3";
  static constexpr const char* role4 = "Main.Roles.Role4";
  static constexpr const char* role5 = "Main.Roles.Role5";
  static constexpr const char* role6 = "Main.Roles.Role6";
  static constexpr const char* role1_attrs = "Main.Roles.Role1.Attrs";
  static constexpr const char* role2_attrs = "Main.Roles.Role2.Attrs";
  static constexpr const char* role3_attrs = "Main.Roles.Role3.Attrs";
  static constexpr const char* role4_attrs = "Main.Roles.Role4.Attrs";
  static constexpr const char* role5_attrs = "Main.Roles.Role5.Attrs";
  static constexpr const char* role6_attrs = "Main.Roles.Role6.Attrs";
  // Role1 alone has a second leaf beside Attrs.
  static constexpr const char* role1_edu = "Main.Roles.Role1.Edu";
  static constexpr const char* modifys = "Main.Modifys";
  // The last segment is "m1", not the constant's name, so use the constant rather than composing a
  // path from it.
  static constexpr const char* modify1 = "Main.Modifys.m1";
  static constexpr const char* modify2 = "Main.Modifys.m2";
  static constexpr const char* modify3 = "Main.Modifys.m3";
  static constexpr const char* modify4 = "Main.Modifys.m4";
  static constexpr const char* modify5 = "Main.Modifys.m5";
  static constexpr const char* modify6 = "Main.Modifys.m6";
  static constexpr const char* cores = "Main.Cores";
  static constexpr const char* core1 = "Main.Cores.AddRole";
  // Nested under Cores beside AddRole, which puts the four leaves below it one level deeper than
  // core1.
  static constexpr const char* actis = "Main.Cores.Actis";
  static constexpr const char* acti1 = "Main.Cores.Actis.Raws";
  static constexpr const char* acti2 = "Main.Cores.Actis.Limit";
  static constexpr const char* acti3 = "Main.Cores.Actis.Inflt";
  static constexpr const char* acti4 = "Main.Cores.Actis.PK";
};

}  // namespace state
