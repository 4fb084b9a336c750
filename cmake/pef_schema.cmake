# The tests validate every PEF document they write with xmllint (Debian libxml2-utils) against
# the PEF 2008-1 schema, which tools/install-packages puts in a cache folder outside the
# checkout. Either may be missing: the tests then say so and skip the validation.
find_program(TAVREL_XMLLINT xmllint)
find_file(TAVREL_PEF_SCHEMA pef-2008-1-full.rng
  PATHS "$ENV{XDG_CACHE_HOME}/tavrel" "$ENV{HOME}/.cache/tavrel" /tmp/.cache/tavrel
  NO_DEFAULT_PATH)
