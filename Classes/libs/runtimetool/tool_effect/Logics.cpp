/*
 * Lists the logics by name. Building an entry already registers it with RuntimeFactory, and the
 * entries hold no data, so the call's effect lies in making the list. A name that a class's static
 * member registered earlier keeps that creator.
 */
#include "Classes/libs/runtimetool/tool_effect/BonesLogic.h"
#include "Classes/libs/runtimetool/tool_effect/BubbleLogics.h"
#include "Classes/libs/runtimetool/tool_effect/PlainLogics.h"
#include "Classes/libs/runtimetool/tool_effect/RectLogics.h"
#include "Classes/libs/runtimetool/tool_effect/RuntimeFactory.h"

std::vector<CreateDynamic> logics() {
    return {
        {"BonesLogic", makeRef<BonesLogic>},     {"OperateLogic_rect", makeRef<OperateLogic_rect>},
        {"Logic_3", makeRef<Logic_3>},           {"Logic_4", makeRef<Logic_4>},
        {"Logic_5", makeRef<Logic_5>},           {"Logic_6", makeRef<Logic_6>},
        {"Logic_7", makeRef<Logic_7>},           {"Logic_8", makeRef<Logic_8>},
        {"Logic_MakeUp", makeRef<Logic_MakeUp>}, {"Logic_1_ext", makeRef<Logic_1_ext>},
        {"Logic_5_ext", makeRef<Logic_5_ext>},
    };
}
