/* Quarn: lateral analysis of one pile by the p-y method.
 *
 * VOD runs one analysis. Before the call the current directory must hold
 * "NAMES.DAT" (four lines: the input data file, the output report, the plot output
 * file and the run-message file) and "M_vs_EI_report_names.txt" (one name per line
 * for the moment-versus-EI report files; may be empty).
 *
 * decimal_style: 2 writes the report and the run-message file with a decimal comma;
 * any other value with a decimal point. unused: carries nothing.
 *
 * Returns 0 when the analysis ended normally; 100 + n after input error n, 200 + n
 * after runtime error n, 999 after an internal error; a negative warning code (or
 * -300 for two or more kinds of warning) when it ended normally with warnings.
 */
#ifndef QUARN_VOD_H
#define QUARN_VOD_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

int32_t VOD(int32_t unused, int32_t decimal_style);

#ifdef __cplusplus
}
#endif

#endif
