# Unity builds (CMAKE_UNITY_BUILD=ON, which scripts/test sets for a fresh build folder) compile a
# target's sources in batches. A file whose file-local names (anonymous namespaces, statics) clash
# with those of another file in its batch compiles on its own instead: it is listed below, by its
# path under the source root. This list is the only one, so every machine batches a commit alike.
#
# Batches are large: a batch parses the headers its sources share once, and emits and optimises
# the inline functions and templates they share once, so 32 sources in one batch compile in
# about three fifths of the time of four batches of eight. VERDANE_UNITY_BATCH sets the size (a
# smaller one rebuilds less after an edit of one source).
set(VERDANE_UNITY_BATCH 32 CACHE STRING "Sources per unity batch")
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${VERDANE_UNITY_BATCH})
set(VERDANE_UNITY_ALONE
    bench/HerdBench.cpp
    bench/MobRunBench.cpp
    bench/PlanResultsBench.cpp
    src/Common/CurrencyExchange.cpp
    src/Common/DatedValues.cpp
    src/Common/UndoHistogram.cpp
    src/grid/ReportCellDraw.cpp
    src/herd/CalvingOut.cpp
    src/herd/Hist.cpp
    src/herd/HistReshape.cpp
    src/herd/MatingHistory.cpp
    src/herd/NumList.cpp
    src/herd/WeightedNumList.cpp
    src/land/IrrigationList.cpp
    src/land/PastureTypeList.cpp
    src/pasture/Pools.cpp
    src/platform/notify/PleaseWait.cpp
    src/platform/rtl/FormatFloat.cpp
    src/stock/StockClass.cpp
    tests/Common/CurrencyExchangeTest.cpp
    tests/Common/MonthlyCashSingleTest.cpp
    tests/console/PlanOperandSourceTest.cpp
    tests/controls/MiniButtonTest.cpp
    tests/controls/PaintPanelTest.cpp
    tests/controls/PlotPanelTest.cpp
    tests/farm/FarmFileTest.cpp
    tests/farm/FarmLegacyTest.cpp
    tests/farm/NotesTest.cpp
    tests/farm/PastoralBlockTest.cpp
    tests/finance/ExpensePlanTest.cpp
    tests/finance/FeedFinancialDataTest.cpp
    tests/finance/StockFinancialDataTest.cpp
    tests/grid/ReportGridLayoutTest.cpp
    tests/grid/ReportGridPixelTest.cpp
    tests/herd/EventSetSettersTest.cpp
    tests/herd/StockPeriodListTest.cpp
    tests/land/PaddockCoverListTest.cpp
    tests/pasture/FarmDayListTest.cpp
    tests/pasture/PastureModelTest.cpp
    tests/plot/PlotLegendTest.cpp
    tests/plot/PlotLinesTest.cpp
)

function(verdane_unity_alone target)
    if(NOT CMAKE_UNITY_BUILD)
        return()
    endif()
    set(alone ${VERDANE_UNITY_ALONE})
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        get_filename_component(path ${source} ABSOLUTE)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
        if(relative IN_LIST alone)
            set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
endfunction()
