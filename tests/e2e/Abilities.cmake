# Whole-game runs of the player's abilities; included by CMakeLists.txt, which sets RUN, DATA
# and PLAYS.
add_test(NAME e2e.sprint
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/expect_sprint.sh ${DATA}/sprint.jsonl
          -- $<TARGET_FILE:horror> --headless --scene Mansion --set difficulty=Casual --seed 3
          --play ${PLAYS}/mansion_sprint.play --log ${DATA}/sprint.jsonl --data-dir ${DATA}/sprint)
set_tests_properties(e2e.sprint PROPERTIES LABELS e2e)
# A tovi spent on the monster's view; with no charges left the video gives exactly three, and
# with no internet the notice says so.
add_test(NAME e2e.tovi_monster_view
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/expect_tovi.sh ${DATA}/tovi.jsonl 3
          -- $<TARGET_FILE:horror> --headless --scene Mansion --set difficulty=Casual --seed 3 --ads watched
          --play ${PLAYS}/mansion_tovi.play --log ${DATA}/tovi.jsonl --data-dir ${DATA}/tovi)
add_test(NAME e2e.tovi_offline
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/expect_tovi.sh ${DATA}/tovi_offline.jsonl 0
          -- $<TARGET_FILE:horror> --headless --scene Mansion --set difficulty=Casual --seed 3 --offline
          --play ${PLAYS}/mansion_tovi_offline.play --log ${DATA}/tovi_offline.jsonl --data-dir ${DATA}/tovi_offline)
set_tests_properties(e2e.tovi_monster_view e2e.tovi_offline PROPERTIES LABELS e2e)
# Three bottles in a row: a basic effect, the compound of the pair, the basic of the third kind,
# ended by its countdown.
add_test(NAME e2e.potion_chain
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/expect_potions.sh ${DATA}/potions.jsonl
          -- $<TARGET_FILE:horror> --headless --scene Mansion --set difficulty=Casual --seed 3
          --play ${PLAYS}/mansion_potions.play --log ${DATA}/potions.jsonl --data-dir ${DATA}/potions)
set_tests_properties(e2e.potion_chain PROPERTIES LABELS e2e)
# Under the cloak the monster looks at the player in the open and does not chase; once the cloak
# has run out it does. Charlie is the monster that comes to the south hall while it runs.
add_test(NAME e2e.cloak_in_the_open
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/expect_cloak.sh ${DATA}/cloak.jsonl
          -- $<TARGET_FILE:horror> --headless --scene Mansion --set difficulty=Normal --set enemy=Charlie --seed 2
          --play ${PLAYS}/mansion_cloak_in_the_open.play --log ${DATA}/cloak.jsonl --data-dir ${DATA}/cloak)
set_tests_properties(e2e.cloak_in_the_open PROPERTIES LABELS e2e)
