# A library whose entry point would run code when loaded: the module layer must refuse it.
    .text
    .globl entry
entry:
    movl $1, %eax
    ret
