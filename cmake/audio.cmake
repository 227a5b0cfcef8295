# The `audio` target renders content/sounds and content/music into build/audio, one command per source.

foreach(program sox abc2midi midi2abc fluidsynth oggenc)
    find_program(AUDIO_PROGRAM_${program} ${program} REQUIRED)
endforeach()
find_file(QUENNKELMO_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(audio_tools ${PROJECT_SOURCE_DIR}/tools/audio)
set(audio_renders)

function(render_audio source_folder output_folder output_ending)
    set(root ${PROJECT_SOURCE_DIR}/content/${source_folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.sox ${root}/*.abc)
    foreach(source IN LISTS sources)
        string(REGEX REPLACE "\\.[a-z]+$" ${output_ending} render ${output_folder}/${source})
        add_custom_command(
            OUTPUT ${render}
            COMMAND bash ${audio_tools}/render.sh ${root}/${source} ${render} ${QUENNKELMO_SOUND_FONT}
            DEPENDS ${root}/${source} ${audio_tools}/render.sh ${audio_tools}/steps.sh
            COMMENT "Rendering ${source_folder}/${source}"
            VERBATIM)
        list(APPEND audio_renders ${render})
    endforeach()
    set(audio_renders ${audio_renders} PARENT_SCOPE)
endfunction()

render_audio(music ${PROJECT_BINARY_DIR}/audio/music .ogg)
render_audio(sounds ${PROJECT_BINARY_DIR}/audio .wav)

add_custom_target(audio ALL DEPENDS ${audio_renders})
