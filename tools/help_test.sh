#!/usr/bin/env bash
# Each program given answers --help with its usage on standard output and exit status 0.
set -u
failed=0
for tool in "$@"; do
  out=$("$tool" --help 2>/dev/null)
  rc=$?
  name=$(basename "$tool")
  if [ "$rc" -ne 0 ]; then
    echo "$name --help: exit status $rc"; failed=1
  elif [[ $out != usage:* ]]; then
    echo "$name --help: no usage on standard output"; failed=1
  else
    echo "$name --help: ok"
  fi
done
exit $failed
