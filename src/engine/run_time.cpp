// The run-time step of each of the 64 operations, in opcode order: the same
// order as the operation table, whose names stand beside each entry.
#include <iterator>

#include "conditions/conditions.h"
#include "engine/steps.h"

const run_step run_time[64] = {
    /*  0 OP00 */ step::nothing,        /*  1 AND  */ step::bit_and,
    /*  2 OR   */ step::bit_or,         /*  3 NOT  */ step::bit_not,
    /*  4 XOR  */ step::bit_xor,        /*  5 HOLD */ step::hold,
    /*  6 GET  */ step::get,            /*  7 DROP */ step::drop,
    /*  8 SWAP */ step::swap,           /*  9 TO   */ step::to,
    /* 10 OBJ  */ step::obj,            /* 11 SET  */ step::set,
    /* 12 RESE */ step::reset,          /* 13 SET? */ step::is_set,
    /* 14 RES? */ step::is_reset,       /* 15 CSET */ step::counter_set,
    /* 16 CTR  */ step::counter,        /* 17 DECR */ step::decrement,
    /* 18 INCR */ step::increment,      /* 19 EQU? */ step::counter_equals,
    /* 20 DESC */ step::desc,           /* 21 LOOK */ step::look,
    /* 22 MESS */ step::mess,           /* 23 PRIN */ step::prin,
    /* 24 RAND */ step::random,         /* 25 <    */ step::at_most,
    /* 26 >    */ step::at_least,       /* 27 =    */ step::equals,
    /* 28 SAVE */ step::save,           /* 29 LOAD */ step::load,
    /* 30 HERE */ step::here,           /* 31 AVAI */ step::available,
    /* 32 CARR */ step::carried,        /* 33 +    */ step::plus,
    /* 34 -    */ step::minus,          /* 35 TURN */ step::turn,
    /* 36 AT   */ step::at,             /* 37 BRIN */ step::bring,
    /* 38 FIND */ step::find,           /* 39 IN   */ step::in,
    /* 40 OP28 */ step::nothing,        /* 41 OP29 */ step::nothing,
    /* 42 OKAY */ step::okay,           /* 43 WAIT */ step::wait,
    /* 44 QUIT */ step::quit,           /* 45 EXIT */ step::exit,
    /* 46 ROOM */ step::room,           /* 47 NOUN */ step::noun,
    /* 48 VERB */ step::verb,           /* 49 ADVE */ step::adverb,
    /* 50 GOTO */ step::go_to,          /* 51 NO1  */ step::noun1,
    /* 52 NO2  */ step::noun2,          /* 53 VBNO */ step::verb_number,
    /* 54 LIST */ step::list,           /* 55 PICT */ step::pictures_on,
    /* 56 TEXT */ step::text_only,      /* 57 CONN */ step::connection,
    /* 58 WEIG */ step::weight,         /* 59 WITH */ step::with,
    /* 60 STRE */ step::strength,       /* 61 LF   */ step::line_feed,
    /* 62 IF   */ step::if_true,        /* 63 END  */ step::nothing,
};

static_assert(std::size(run_time) == std::size(operations),
              "one run-time step for each operation");
