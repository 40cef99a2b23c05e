# Whole-game runs of the player's abilities; included by CMakeLists.txt, which sets RUN, DATA
# and PLAYS.
add_test(NAME e2e.sprint
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/expect_sprint.sh ${DATA}/sprint.jsonl
          -- $<TARGET_FILE:horror> --headless --scene Mansion --set difficulty=Casual --seed 3
          --play ${PLAYS}/mansion_sprint.play --log ${DATA}/sprint.jsonl --data-dir ${DATA}/sprint)
set_tests_properties(e2e.sprint PROPERTIES LABELS e2e)
