// Hoek-Brown rock types of massive-rock layers: the rock named by each type code and
// its material constant mi.

#include <array>
#include <string>

#include "echo/echo_blocks.h"
#include "engine/output_files.h"
#include "engine/text_format.h"

namespace quarn {

namespace {

// Both the table's length and the last code that is looked up in it. The next code, 43, already
// falls to the user-defined constants.
constexpr int k_NamedRockTypes = 42;
constexpr int k_RockTypes = 71;
// The offset makes the first user-defined code, 43, give 4 and the last, 71, give 32, which are
// also the smallest and largest mi in the table.
constexpr int k_UserDefinedMiOffset = 39;  // codes 43 to 71 give mi = code - 39 (4 to 32)

struct Rock_Type {
    const char* group;
    const char* name;
    int mi;
};

// Position is the key: code n reads entry n - 1, so code 1 is anhydrite and code 35 is granite
// with mi = 32. Inserting or reordering entries would change the rock meant by existing input
// codes.
constexpr std::array<Rock_Type, k_NamedRockTypes> k_NamedRocks = {{
    {"sedimentary", "anhydrite", 12},          {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},               {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},      {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},         {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},               {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},          {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12}, {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10}, {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},             {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},              {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},          {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},         {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},              {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},               {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},                {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},                {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},               {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},                {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},                 {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},            {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},               {"igneous", "tuff", 13},
}};

}  // namespace

// Named rocks 1 to 42 from the table; 43 to 71 are user-defined constants code - 39.
bool Lookup_Rock_Type(int code, double& mi) {
    // A code outside 1 to 71 writes nothing and leaves mi untouched. Write_Massive_Rock_Type then
    // keeps the constant already stored at the layer's top point and copies it to the bottom
    // point.
    if (code < 1 || code > k_RockTypes) return false;
    if (code <= k_NamedRockTypes) {
        const Rock_Type& r = k_NamedRocks[static_cast<std::size_t>(code - 1)];
        // The lookup also writes to the report, so each successful call adds one line; a second
        // call for the same layer would repeat it.
        Rpt_Line(std::string("   The rock type is (") + r.group + ") " + r.name +
                 ", Hoek-Brown Material Constant mi = " + Fmt_I0(r.mi));
        mi = r.mi;
        return true;
    }
    // Code 50, for example, gives 50 - 39 = 11. A value that equals a named rock's constant is
    // still reported as unclassified, because only the code decides the wording.
    const int user_mi = code - k_UserDefinedMiOffset;
    Rpt_Line("   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " + Fmt_I0(user_mi));
    mi = user_mi;
    return true;
}

}  // namespace quarn
