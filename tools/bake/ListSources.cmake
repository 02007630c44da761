# Writes OUTPUT, the table of the job sources below ROOT, each with a hash of the code that it runs.

cmake_minimum_required(VERSION 3.25)

# Hashes a folder of the baker together with every folder that it includes from, directly or not.
function(hash_code folder result)
    set(pending ${folder})
    while(pending)
        list(POP_FRONT pending next)
        if(next IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${next})
        file(GLOB_RECURSE files ${ROOT}/${next}/*.cpp ${ROOT}/${next}/*.h)
        foreach(file IN LISTS files)
            file(SHA1 ${file} hash)
            string(APPEND hashes ${hash})
            file(STRINGS ${file} includes REGEX "^#include \"bake/")
            list(TRANSFORM includes REPLACE "^#include \"bake/([^/]+)/.*" "\\1")
            list(APPEND pending ${includes})
        endforeach()
    endwhile()
    string(SHA1 hash "${hashes}")
    set(${result} ${hash} PARENT_SCOPE)
endfunction()

file(GLOB plans RELATIVE ${ROOT} ${ROOT}/*/Plan.cpp)
foreach(plan IN LISTS plans)
    cmake_path(GET plan PARENT_PATH folder)
    string(SUBSTRING ${folder} 0 1 initial)
    string(SUBSTRING ${folder} 1 -1 rest)
    string(TOUPPER ${initial} initial)
    hash_code(${folder} hash)
    string(APPEND declarations "namespace ${initial}${rest} { void Plan(Planner&); }\n")
    string(APPEND entries "{\"${hash}\", ${initial}${rest}::Plan}, ")
endforeach()
hash_code(pipeline pipeline)

file(WRITE ${OUTPUT} "#include \"bake/pipeline/Sources.h\"
namespace Bake {
${declarations}
std::vector<Source> AllSources() { return {${entries}}; }
std::string_view PipelineCodeHash() { return \"${pipeline}\"; }
}
")
