# Build step: audits the shipped table file with tessaro-table, which writes
# the doubtful-sheet list, and embeds the list in a header.
# -DTOOL -DTABLE -DKEY -DNOTES -DLIST -DREPORT -DTEMPLATE -DHEADER
execute_process(
  COMMAND ${TOOL} audit ${TABLE} --key ${KEY} --write-doubtful ${LIST} --notes ${NOTES}
  OUTPUT_FILE ${REPORT}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tessaro-table audit of ${TABLE} failed (${status})")
endif()
file(READ ${LIST} DOUBTFUL_SHEETS_TEXT)
configure_file(${TEMPLATE} ${HEADER} @ONLY)
