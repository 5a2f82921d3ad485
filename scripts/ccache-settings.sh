# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build, with `root` set to the checkout: how
# every build goes through ccache.
# Paths below the checkout are hashed relative to it, so that a build of the
# same commit in another clone (CI's, a second work tree) reuses the objects.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
# The objects carry debug information, which names the folder they were
# built in; hashed, that folder alone would keep every object of one clone
# from another. An object taken from another clone names that clone's folder.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# The precompiled headers are cached too: their defines and times are the
# build's own, not the sources'. They are made in the same build as the
# files that take them, moments before.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
