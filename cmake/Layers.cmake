# Shared compile settings and the helper that makes one library per layer.

add_library(rpg_options INTERFACE)
target_compile_options(rpg_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
target_include_directories(rpg_options INTERFACE ${CMAKE_SOURCE_DIR}/src)
# GCC 12 warns that string concatenations may overlap (-Wrestrict) where they cannot: a known
# false alarm of that compiler at -O2 and above, raised in optimised builds only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(rpg_options INTERFACE -Wno-restrict)
endif()
if(RPG_WERROR)
  target_compile_options(rpg_options INTERFACE -Werror)
endif()
if(RPG_SANITIZE)
  target_compile_options(rpg_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(rpg_options INTERFACE -fsanitize=address,undefined)
  # Executables are linked at a fixed address: a position-independent one spends a quarter of a
  # second at each start relocating the sanitizers' data, and the tests start a program for each
  # test and the client many times.
  target_link_options(rpg_options INTERFACE -no-pie)
endif()
# lld links the large test programs in a fifth of the time the default linker takes.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld RPG_HAVE_LLD)
if(RPG_HAVE_LLD)
  target_link_options(rpg_options INTERFACE -fuse-ld=lld)
endif()

# Unity build: the sources of each folder are compiled in units of a few files, each unit one
# translation unit that includes its sources one after another. The headers every file includes
# (the standard library, the engine's widgets, the game-logic tables) are then read and their inline
# code compiled once per unit instead of once per file, which is most of what a build of many small
# files costs. Units never span folders, and a folder's files go in their sorted order, so a file
# added to a folder moves only that folder's units. Names at file scope (an anonymous namespace, a
# static function) must therefore differ between the .cpp files of one folder; a file that cannot
# is listed in RPG_UNITY_ALONE and compiled by itself. RPG_UNITY=OFF builds every file by itself.
option(RPG_UNITY "Compile each folder's sources in units of a few files" ON)
set(RPG_UNITY_BATCH 8 CACHE STRING "The most sources of one folder in one unit")
# Sources (relative to the top folder) compiled by themselves: each defines at file scope a name that
# another file of its folder defines too. An entry ending in "/" names a whole folder.
set(RPG_UNITY_ALONE
  tests/app/
  bench/bench_pet_screen.cpp
  bench/bench_register.cpp
  src/engine/FileSystem.cpp
  src/game/logic/TimeUtil.cpp
  src/game/ui/Campaign/CopyCardFrame.cpp
  src/game/ui/Campaign/EmbattleFrame.cpp
  src/game/ui/Chat/ChatInChannelFrameSend.cpp
  src/game/ui/Chat/ChatTraceFrame.cpp
  src/game/ui/Chat/FriendChatFrame.cpp
  src/game/ui/Chat/ItemSelectFrame.cpp
  src/game/ui/Common/PublicNoticeFrame.cpp
  src/game/ui/Common/PushToTalk.cpp
  src/game/ui/Fight/FightFunnalFrame.cpp
  src/game/ui/Fight/FightFunnalTargetFrame.cpp
  src/game/ui/Fight/FightLostFrame.cpp
  src/game/ui/Fight/FightPkPrizeFrame.cpp
  src/game/ui/Fight/FightTimeFrame.cpp
  src/game/ui/Item/ItemBeiBaoFrame.cpp
  src/game/ui/Item/NpcItemDealFrame.cpp
  src/game/ui/Login/LoginRecentFrame.cpp
  src/game/ui/Login/LoginRoleListFrame.cpp
  src/game/ui/Login/LoginServerSpecFrame.cpp
  src/game/ui/MainMenu/MainMenuPopFrame.cpp
  src/game/ui/MainMenu/NoticeConfigFrame.cpp
  src/game/ui/MainMenu/NoticeDetailFrame.cpp
  src/game/ui/MainMenu/NoticeListFrame.cpp
  src/game/ui/MainMenu/SecondMenuFrame.cpp
  src/game/ui/MainMenu/SystemSettingFrame.cpp
  src/game/ui/MainMenu/UpdateNoticeFrame.cpp
  src/game/ui/Pet/BreakThroughFrame.cpp
  src/game/ui/Pet/ChangeEquipmentFrame.cpp
  src/game/ui/Pet/EquipResonanceFrame.cpp
  src/game/ui/Pet/EventSelectorFrame.cpp
  src/game/ui/Pet/GetGiftFrame.cpp
  src/game/ui/Pet/GiveGiftFrame.cpp
  src/game/ui/Pet/ImmolationFrame.cpp
  src/game/ui/Pet/PetEventScene.cpp
  src/game/ui/Pet/PetLinkageFrame.cpp
  src/game/ui/Pet/PetSkillRow.cpp
  src/game/ui/Pet/SelectEquipmentFrame.cpp
  src/game/ui/Pet/SubordinateIntroductionFrame.cpp
  src/game/ui/PetInvite/InviteChainFrame.cpp
  src/game/ui/PetInvite/InviteFailedFrame.cpp
  src/game/ui/PetInvite/InviteResultDramaFrame.cpp
  src/game/ui/PetInvite/OneKeyTurnFrame.cpp
  src/game/ui/PetInvite/OneKeyTurnResultFrame.cpp
  src/game/ui/PetInvite/QuickRecruitFrame.cpp
  src/game/ui/PetInvite/QuickRecruitPrizeFrame.cpp
  src/game/ui/PetInvite/SelectPetToChallengeFrame.cpp
  src/game/ui/PetInvite/SpaceTimeFrame.cpp
  src/game/ui/Task/TaskTraceBase.cpp
  src/launch/LaunchInit.cpp
  src/launch/framework/CsvExpr.cpp
  tests/engine/ui/GestureTest.cpp
  tests/game/ui/Campaign/EmbattleFrameTest.cpp
  tests/game/ui/Campaign/WeapConfirmFrameTest.cpp
  tests/game/ui/Chat/ChatTraceFrameTest.cpp
  tests/game/ui/Chat/UIChatViewerTest.cpp
  tests/game/ui/Fight/FightFunnalFrameTest.cpp
  tests/game/ui/Pet/ImmolationFrameTest.cpp
  tests/game/ui/Pet/InteractionFrameTest.cpp
  tests/game/ui/Pet/SubordinateInfoFrameEquipTest.cpp
  tests/game/ui/Pet/SubordinateInfoFrameGrowthTest.cpp
  tests/game/ui/Pet/SubordinateInfoFrameInteractTest.cpp
  tests/game/ui/Pet/SubordinateInfoFrameTest.cpp
  tests/game/ui/PetInvite/QuickRecruitTest.cpp
  tests/game/ui/Task/TaskTraceFrameTest.cpp
  tests/launch/framework/EventTest.cpp
  tests/launch/framework/WorkQueueTest.cpp)

# rpg_unity(target source...): puts the sources in units of at most RPG_UNITY_BATCH files of one
# folder, as even in size as the folder allows.
function(rpg_unity target)
  if(NOT RPG_UNITY)
    return()
  endif()
  set(dirs "")
  foreach(src IN LISTS ARGN)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    set(alone OFF)
    foreach(entry IN LISTS RPG_UNITY_ALONE)
      string(LENGTH "${entry}" len)
      string(SUBSTRING "${rel}" 0 ${len} head)
      if(rel STREQUAL entry OR (entry MATCHES "/$" AND head STREQUAL entry))
        set(alone ON)
      endif()
    endforeach()
    if(alone)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    get_filename_component(dir ${rel} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${dir}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
      list(APPEND dirs ${key})
    endif()
    math(EXPR count_${key} "${count_${key}} + 1")
    list(APPEND files_${key} ${src})
  endforeach()
  foreach(key IN LISTS dirs)
    # ceil(count / batch) units of ceil(count / units) files each.
    math(EXPR units "(${count_${key}} + ${RPG_UNITY_BATCH} - 1) / ${RPG_UNITY_BATCH}")
    math(EXPR per_unit "(${count_${key}} + ${units} - 1) / ${units}")
    set(i 0)
    foreach(src IN LISTS files_${key})
      math(EXPR unit "${i} / ${per_unit}")
      set_source_files_properties(${src} PROPERTIES UNITY_GROUP "${key}_${unit}")
      math(EXPR i "${i} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# rpg_layer(name DIRS dir... [EXCLUDE dir...] [DEPS target...])
# Every .cpp below the folders belongs to the layer; a layer with no sources yet is an interface.
function(rpg_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC rpg_options ${L_DEPS})
    rpg_unity(${name} ${sources})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE rpg_options ${L_DEPS})
  endif()
endfunction()
