// The built command and library, as a user meets them.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/checks.h"

namespace test {
namespace {

using std::string;

struct finished {
  int exit_status;
  string output;
  string messages;
};

// Runs a shell command with `input` on its standard input. The parentheses make the redirections
// cover a whole pipeline, while a redirection inside the command still wins over them. The process
// id in the file names keeps test processes that run side by side apart.
finished run(const string& command, const string& input = "") {
  const string stem = testing::TempDir() + "oczeq-" + std::to_string(getpid());
  std::ofstream{stem + ".in"} << input;
  const int status = std::system(
      ("(" + command + ") <" + stem + ".in >" + stem + ".out 2>" + stem + ".err").c_str());
  // For a pipeline this is the exit status of its last command, but the messages come from all of
  // them.
  finished result{WEXITSTATUS(status), read_file(stem + ".out"), read_file(stem + ".err")};
  for (const char* suffix : {".in", ".out", ".err"}) std::filesystem::remove(stem + suffix);
  return result;
}

// The inner quotes are for the shell, so that a path with blanks stays one word.
const string host = "'" HOST_PATH "' ";
const string examples = "'" EXAMPLES_DIR "'/";
const string netconf = "urn:ietf:params:xml:ns:netconf:base:1.0";
const string yang = "urn:ietf:params:xml:ns:yang:1";

// Declares the nc prefix on the top element, so that `content` can use nc:operation without
// declaring it.
string request(const string& content) {
  return "<routing-policy xmlns='" + string{"http://openconfig.net/yang/routing-policy"} +
         "' xmlns:nc='" + netconf + "'>" + content + "</routing-policy>";
}

// The input puts config before the key, but the key must come out first. An entity and a CDATA
// section both stand for the same characters, a&<b. The replace turns into a removal followed by a
// new entry, and the line feed inside the set's text must survive as it is.
TEST(command, writes_keys_first_with_operations_and_exact_text) {
  const finished edit =
      run(host + "to-native",
          "<config xmlns='" + netconf + "'>" +
              request("<defined-sets><tag-sets><tag-set "
                      "nc:operation='replace'><config><name>a&amp;<![CDATA[<b]]></name></config>"
                      "<name>a&amp;&lt;b</name></tag-set></tag-sets></defined-sets>") +
              "</config>");
  EXPECT_EQ(edit.exit_status, 0);
  EXPECT_EQ(edit.output, R"(<config xmlns="urn:ietf:params:xml:ns:netconf:base:1.0">
  <routing-policy xmlns="urn:vorda:yang:Vorda-UVO-VZ-policy-repository-cfg">
    <sets>
      <tag-sets>
        <tag-set xmlns:nc="urn:ietf:params:xml:ns:netconf:base:1.0" nc:operation="remove">
          <set-name>a&amp;&lt;b</set-name>
        </tag-set>
        <tag-set>
          <set-name>a&amp;&lt;b</set-name>
          <zeq-tag-set>tag-set a&amp;&lt;b
end-set</zeq-tag-set>
        </tag-set>
      </tag-sets>
    </sets>
  </routing-policy>
</config>
)");
}

TEST(command, takes_identities_there_and_back) {
  // The output of the first run is the input of the second, so the community's identity has to
  // survive both directions.
  const finished trip =
      run(host + "to-native " + examples + "edge-router.xml | " + host + "to-openconfig");
  EXPECT_EQ(trip.messages, "");
  EXPECT_THAT(trip.output, HasSubstr("<community-member "
                                     "xmlns:oc-bgp-types=\"http://openconfig.net/yang/"
                                     "bgp-types\">oc-bgp-types:NO_EXPORT</community-member>"));
}

TEST(command, takes_no_prefix_off_a_name) {
  // The prefix pt is declared, which makes the name look like an identity. It is a plain string,
  // though, so it must keep its prefix.
  const string set =
      "<tag-set xmlns:pt='http://openconfig.net/yang/policy-types'><name>pt:PS</name></tag-set>";
  EXPECT_THAT(run(host + "to-native",
                  request("<defined-sets><tag-sets>" + set + "</tag-sets></defined-sets>"))
                  .output,
              HasSubstr("<set-name>pt:PS</set-name>"));
}

TEST(command, picks_envelope_and_tree_by_kind) {
  EXPECT_TRUE(run(host + "to-native --kind get", request("")).output.starts_with("<filter "));
  EXPECT_THAT(run(host + "to-openconfig " + examples + "operational.xml").output,
              HasSubstr("<state>"));
  // The file holds operational data, so asking for configuration alone gives an empty envelope.
  EXPECT_EQ(run(host + "to-openconfig --kind get-config " + examples + "operational.xml").output,
            "<data xmlns=\"" + netconf + "\">\n</data>\n");
}

TEST(command, warns_of_a_policy_left_out_and_logs_on_demand) {
  const string command = host + "to-openconfig " + examples + "native-config.xml";
  const finished quiet = run(command);
  EXPECT_EQ(quiet.exit_status, 0);
  // A policy that is left out is a warning and not a failure: the rest is still printed and the
  // exit status stays 0.
  EXPECT_EQ(quiet.messages,
            "oczeq-map: warning: policy 'LEGACY' cannot be translated and is left out\n");
  EXPECT_THAT(quiet.output, AllOf(HasSubstr("TRANSIT-IN"), Not(HasSubstr("LEGACY"))));
  // One -v shows error lines without the trace, and a second one adds the trace.
  EXPECT_THAT(run(command + " -v").messages,
              AllOf(HasSubstr("ERR: KZV:"), Not(HasSubstr(",Start"))));
  EXPECT_THAT(run(command + " -vv").messages, HasSubstr("TRC: kzv_zeq_vz_policy_data_to_oc:"));
}

TEST(command, warns_of_a_set_without_its_members) {
  // Turns one member into a wildcard, which has no translation. The set must then be answered
  // without members.
  const finished answer = run("sed 's/64500:80/64500:*/' " + examples + "native-config.xml | " +
                              host + "to-openconfig");
  EXPECT_EQ(answer.exit_status, 0);
  // The text begins with the end of the warning about the policy, so the order of the two warnings
  // is checked too.
  EXPECT_THAT(answer.messages,
              testing::EndsWith("left out\noczeq-map: warning: community-set 'BACKUP' cannot be "
                                "translated and is answered without its members\n"));
}

TEST(command, explains_a_refusal_and_prints_nothing) {
  for (const example& refused : std::initializer_list<example>{
           {"<odd/>",
            "refused: MAP_STATUS_UNSUPPORTED_TAG\noczeq-map: error path: odd\nERR: KZV: "},
           {"<defined-sets><prefix-sets><prefix-set><name>S</name><prefixes "
            "nc:operation='delete'/></prefix-set></prefix-sets></defined-sets>",
            "refused: MAP_STATUS_DEVIATION\noczeq-map: Deviation: selective leaf"},
       }) {
    const finished edit = run(host + "to-native", request(refused.given));
    // Exit status 1 means that the request was understood and refused. Bad input and bad usage
    // give 2, as expect_one_complaint checks.
    EXPECT_EQ(edit.exit_status, 1);
    EXPECT_EQ(edit.output, "");
    EXPECT_THAT(edit.messages, HasSubstr(refused.expected));
  }
}

void expect_one_complaint(const finished& result, const string& complaint) {
  EXPECT_EQ(result.exit_status, 2) << complaint;
  EXPECT_EQ(result.output, "");
  EXPECT_THAT(result.messages, HasSubstr(complaint));
  // One line feed means one message: a fault must not set off further complaints.
  EXPECT_EQ(std::ranges::count(result.messages, '\n'), 1) << result.messages;
}

TEST(command, gives_one_message_for_bad_input) {
  // These elements are never closed, yet the complaint must be about depth. The limit therefore
  // has to act while elements open, before the mismatched end tag is reached.
  string deep;
  for (int level = 0; level < 100000; ++level) deep += "<a>";
  for (const example& bad : std::initializer_list<example>{
           {"", "line 1: "},
           {request("\n\n<a></b>"), "standard input: line 3: "},
           {request("<p:a/>"), "prefix p"},
           {request("<a>\xFF</a>"), "UTF-8"},
           {request("") + '\0' + request(""), "bytes after the document"},
           {request("") + "<more/>", "Extra content"},
           {"<!DOCTYPE a [<!ENTITY e SYSTEM '/etc/passwd'>]>" + request("&e;"), "DOCTYPE"},
           {request(deep), "nested deeper"},
           {"<routing-policy/>", "unknown top node 'routing-policy'"},
           {"<data xmlns='" + netconf + "'/>", "no top node"},
           {"<data xmlns='" + netconf + "'>" + request("") + request("") + "</data>",
            "more than one top node"},
           {request("<defined-sets nc:operation='erase'/>"), "unknown operation 'erase'"},
           {request("<defined-sets operation='delete'/>"), "needs the NETCONF namespace"},
           {request("<defined-sets/>stray"), "text where only elements"},
           {request("<policy-definitions><policy-definition y:insert='first' xmlns:y='" + yang +
                    "'/></policy-definitions>"),
            "YANG attribute 'insert' is refused: the order of the request is the order of the "
            "text"},
           {"<config xmlns='" + netconf + "' xmlns:y='" + yang + "' y:value='1'>" + request("") +
                "</config>",
            "YANG attribute 'value'"},
       }) {
    expect_one_complaint(run(host + "to-native", bad.given), bad.expected);
  }
  // Only YANG's own insert and key are refused. The same names in another namespace, or in none,
  // pass, unlike an operation without a namespace, which is refused above.
  const string foreign = "<defined-sets xmlns:o='urn:example:other' o:insert='first' key='a'/>";
  EXPECT_EQ(run(host + "to-native", request(foreign)).exit_status, 0);
}

TEST(command, gives_one_message_for_bad_usage) {
  for (const example& bad : std::initializer_list<example>{
           {"", "a command is missing"},
           {"to-nowhere", "unknown command"},
           {"to-openconfig --kind edit", "no kind 'edit'"},
           {"to-native --kind", "needs a value"},
           {"to-native -x", "unknown option"},
           {"to-native a b", "more than one file"},
           {"to-native /no/such/file", "/no/such/file: No such file"},
           {"to-native /", "cannot be read"},
           {"to-openconfig " + examples + "edge-router.xml", "unknown top node"},
           {"to-native " + examples + "edge-router.xml >/dev/full", "cannot be written"},
       }) {
    // The cases are shell text, so one can redirect to /dev/full, where writes fail for lack of
    // space.
    expect_one_complaint(run(host + bad.given), bad.expected);
  }
  EXPECT_THAT(run(host + "--help").output, HasSubstr("usage: oczeq-map"));
}

// "T name" for an ordinary function, "W name" for a weak alias.
string exports() { return run("nm -D --defined-only '" LIBRARY_PATH "' | cut -d' ' -f2-").output; }

TEST(library, exports_each_modules_names_and_no_inner_walker) {
  // Takes the list of exports once and searches it again for each module.
  const auto census = [all = exports()](const string& module) {
    std::map<char, int> count;
    std::istringstream lines{all};
    for (string line; std::getline(lines, line);) {
      // Adds one for a name of this module and nothing for others, under the letter that nm gives:
      // T for a function, W for a weak alias.
      count[line[0]] += line.find("_oczeq_" + module + "_") != line.npos;
    }
    return std::pair{count['T'], count['W']};
  };
  // Mappers, hooks, defaults and entry points; then the aliases of mappers and of hooks.
  EXPECT_EQ(census("openconfigroutingpolicy"), std::pair(54 + 44 + 3 + 3 + 1, 93 + 41));
  // The sums are exact, here 164 functions and 187 aliases. An inner function that becomes visible
  // under the module's name changes the count just as a lost mapper does.
  EXPECT_EQ(census("openconfigbgppolicy"), std::pair(95 + 4 + 58 + 1 + 3 + 3, 130 + 57));
  EXPECT_EQ(census("vordauvovzpolicyrepositorycfg"), std::pair(60, 115));
  EXPECT_EQ(census("vordauvovzprivateocroutingpolicyoper"), std::pair(126, 178));
}

TEST(library, keeps_the_level_letters_of_namesakes) {
  const string all = exports();
  for (const char* name : {
           "T __ymap_ox_oczeq_openconfigroutingpolicy_leaf_lvle_routingpolicy_config_name\n",
           "W ymap_ox_oczeq_openconfigbgppolicy_cont_lvlb_bgpactions_inline_config\n",
           "T ymap_ox_oczeq_openconfigbgppolicy_lvla_defined_sets_parse_augments\n",
           "W "
           "ymap_xo_oczeq_vordauvovzprivateocroutingpolicyoper_leaf_lvle_ocroutingpolicy_state_"
           "matchsetoptions\n",
       }) {
    // The leading letter and the final line feed pin the whole entry, so a longer name with the
    // same beginning does not match.
    EXPECT_THAT(all, HasSubstr(name));
  }
}

}  // namespace
}  // namespace test
