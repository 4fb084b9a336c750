// The checks every PEF document that the tests write goes through: xmllint against the PEF
// 2008-1 schema, and the two rules of the schema's own Schematron that xmllint leaves out (no
// more rows on a page than the volume's rows, no more cells in a row than its cols).
#pragma once

#include <string>

namespace tg {

// Empty when xmllint and the schema are both there; otherwise, in plain words, what is missing.
std::string pef_validator_missing();
// Runs xmllint on the document; empty when the schema accepts it, otherwise xmllint's words.
std::string pef_schema_complaint(const std::string& document);
// Checks the document against the schema (when the validator is missing: a failure in CI, a
// note elsewhere) and against the two rules on rows and cells.
void expect_valid_pef(const std::string& document);

}  // namespace tg
