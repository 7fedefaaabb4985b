#!/usr/bin/env bash
# Each program given answers --help with its usage on standard output and exit status 0. The compiled
# programs start it with "usage:"; a Python tool's usage is its module text.
set -u
failed=0
for tool in "$@"; do
  name=$(basename "$tool")
  case "$tool" in
    *.py) out=$(python3 "$tool" --help 2>/dev/null); rc=$?; want= ;;
    *) out=$("$tool" --help 2>/dev/null); rc=$?; want=usage: ;;
  esac
  if [ "$rc" -ne 0 ]; then
    echo "$name --help: exit status $rc"; failed=1
  elif [ -z "$out" ] || [[ $out != "$want"* ]]; then
    echo "$name --help: no usage on standard output"; failed=1
  else
    echo "$name --help: ok"
  fi
done
exit $failed
