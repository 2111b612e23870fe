// Prestressing strand lines of the prestressed sections, and the tables of strand and bar
// sizes by strand type.
#pragma once

namespace quarn {

// Reads the strand lines of section i_Section: autopositioned or manually positioned strands.
void Read_Strand_Data();

// Diameter and area of strand i of section i_Section from the table of its type and size
// code, and the section's strand strength and modulus from the type. Codes outside the
// tables set nothing (the reader rejects them before).
void Strand_Properties(int i, int type, int size);

}  // namespace quarn
