# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the install checks. Makes the scratch folder $scratch, removed on
# exit. Installing, through cmake or CPack, rewrites the build folder's list
# of installed files; the list of the user's own install is what uninstalling
# goes by, so it is put back on exit too.
# Usage: make_scratch_folder BUILD_DIR
make_scratch_folder() {
  scratch=$(mktemp -d)
  kept_manifest=$1/install_manifest.txt
  if [[ -e $kept_manifest ]]; then cp -p "$kept_manifest" "$scratch/manifest"; fi
  trap restore_manifest EXIT
}

restore_manifest() {
  if [[ -e $scratch/manifest ]]; then
    cp -p "$scratch/manifest" "$kept_manifest"
  else
    rm -f "$kept_manifest"
  fi
  rm -rf "$scratch"
}
