#!/usr/bin/env bash
# The launcher entry and the AppStream metadata pass their validators (the
# metadata offline: the screenshots' addresses are not fetched).
#   desktop_metadata_test.sh <source dir>
set -euo pipefail
packaging=$1/packaging/linux
desktop-file-validate "$packaging/org.hearthglow.Hearthglow.desktop"
appstreamcli validate --no-net "$packaging/org.hearthglow.Hearthglow.metainfo.xml"
