// The report block "Ground Slope and Pile Batter Angles".

#include <numbers>

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/report_primitives.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {


// The angle in degrees on one line and in radians on the next.
void Write_Angle(const char* label, double radians) {
    const Decimal_Mark mark = Rpt_Mark();
    Write_Block(Channel::Report, {Row_Head(label) + Fmt_F(radians * k_DegreesPerRadian, 12, 3, mark) + " degrees",
                                  Row_Head("") + Fmt_F(radians, 12, 3, mark) + " radians", ""});
}

}  // namespace

// Ground slope and pile batter, each in degrees and in radians.
void Write_Slope_Batter_Echo() {
    Write_Centered_Heading("Ground Slope and Pile Batter Angles");
    Write_Angle("Ground Slope Angle", Pile_Geometry.GroundSlopeAngle);
    Write_Angle("Pile Batter Angle", Pile_Geometry.PileBatterAngle);
    Rpt_Line("");
}

}  // namespace quarn
