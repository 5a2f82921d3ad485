# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CTest after the lists of tests: the longest tests, by name, with
# about the seconds each takes on a small machine. CTest starts the costliest
# first; it learns each test's time from a run, but a first run has none, and
# a long test started last would keep every core waiting for it.
set(vantrel_long_tests
    # Real time-outs of a second, by design, exchange after exchange.
    "^Seeds/FaultScheduleTest\\." 95
    "^Routes/StopSignalTest\\." 15
    # Every route of typing, for each kind of step cell.
    "^StepCellRangeTest\\.ATextPastTheRange" 11
    "^ShownKeptSavedTest\\." 5
    # The whole image, 384 bytes with the timer's pause after each.
    "^ImageTransferTest\\.WritesTheWholeImage" 4
    "^Options/ProgramStepsTest\\..*/(Full|FullWithoutBackup|WriteOnly)$" 4
    "^TransfersTest\\.ProgramSends" 4)

get_cmake_property(vantrel_variables VARIABLES)
list(FILTER vantrel_variables INCLUDE REGEX "^vantrel_.*_tests_TESTS$")
foreach(vantrel_list IN LISTS vantrel_variables)
  foreach(vantrel_test IN LISTS ${vantrel_list})
    set(vantrel_rest ${vantrel_long_tests})
    while(vantrel_rest)
      list(POP_FRONT vantrel_rest vantrel_pattern vantrel_seconds)
      if(vantrel_test MATCHES "${vantrel_pattern}")
        set_tests_properties("${vantrel_test}" PROPERTIES COST ${vantrel_seconds})
        break()
      endif()
    endwhile()
  endforeach()
endforeach()
