# Bakes what is slow to generate into the build folder.

streetbrawl_add_program(streetbrawl-bake SOURCES tools/bake/main.cpp)

# The step does not depend on the program itself, which every change to the game links anew. What it would miss that
# way is found, and baked, when the scene loads.
file(GLOB_RECURSE bake_inputs CONFIGURE_DEPENDS
    content/scenes/* content/data/city/* content/data/WorldPlan.json content/models/city/* content/templates/city/*
    src/art/city/* src/engine/navigation/bake/*
    content/quests/* src/game/quest/authoring/*)
add_custom_command(OUTPUT baked.stamp
    COMMAND streetbrawl-bake
    COMMAND ${CMAKE_COMMAND} -E touch baked.stamp
    DEPENDS ${bake_inputs}
    COMMENT "Baking navigation meshes and quests")
add_custom_target(bake ALL DEPENDS baked.stamp)
add_dependencies(playable bake)
